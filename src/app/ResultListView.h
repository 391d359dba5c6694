#pragma once
// The result list on screen: the numbering column and the lines in one
// table, so both always show the same rows and scroll together. Lines are
// marked with extended multiple selection; a second click on the only marked
// line removes its mark. Tab leaves the list for the next control. A line
// too long for the list shows whole in a tooltip.

#include <QTableView>

#include <string>
#include <vector>

namespace quirlbax::ui {

class ResultListModel;

class ResultListView final : public QTableView {
    Q_OBJECT
public:
    ResultListView(ResultListModel* model, QWidget* parent);

    ResultListModel* Model() const { return m_model; }
    // Marked rows in ascending order.
    std::vector<int> MarkedRows() const;
    std::vector<std::string> MarkedLines() const;
    int LastSingleMark() const { return m_lastSingleMark; }

    // Rows first..last-1 end up marked exactly when listed in marked
    // (ascending): a search's marks, which never count as a click.
    void SetMarks(int first, int last, const std::vector<int>& marked);
    // "Alles markieren" (on) and "Alle Markierungen aufheben" (off).
    void MarkAll(bool on);
    // "Markierte Einträge entfernen": nothing happens when no row is marked.
    void RemoveMarked();
    // "Nicht markierte Einträge entfernen": with nothing marked the list empties.
    void RemoveUnmarked();

Q_SIGNALS:
    // The pointer has left the list: the window gives the focus back once.
    void pointerLeft();
    // Ctrl+C: the marked lines go to the clipboard, as with the copy button.
    void copyRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void OnMarkingChanged();

    ResultListModel* m_model;
    int m_lastSingleMark = -1;
    // Set while a click or our own unmarking changes the marks: they count once.
    bool m_holdMarkingChanges = false;
};

}  // namespace quirlbax::ui
