#pragma once
// The controls of the main window below its menu bar, and their placement.
// The left column has a fixed layout; the panels that grow with the window
// follow the client width W and height H:
//
//   input panel (left)       5, 322, 399, H - 382
//   bottom panel             5, H - 60, W - 10, 55
//   progress bar             185, H - 50, W - 367, 16
//   status line              160, H - 28, W - 320, 20
//   "Bearbeitet:", value, %  30 / 87 / 129, H - 49
//   "Dauer:" and value       W - 135 / W - 96, H - 49
//   time-limit indicator     W - 42, H - 49, 12, 12
//   result panel (right)     404, 3, W - 409, H - 63
//   result list with its numbering column and headers from 408, 5 to the
//   panel's inner edge (the numbering column is 56 wide).
//
// Every control a user works with has an object name.

#include <QComboBox>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace quirlbax::ui {

class IndicatorButton;
class ResultListModel;
class ResultListView;

// The editable start-string box. Opening its empty drop-down list adds one
// blank entry first, so the list can open at all.
class StartStringBox final : public QComboBox {
public:
    explicit StartStringBox(QWidget* parent);
    void showPopup() override;
};

class MainPanel final : public QWidget {
public:
    MainPanel(ResultListModel* results, QWidget* parent);

    // Inputs
    StartStringBox* startString;
    QLineEdit* presets;
    QLineEdit* exceptions;
    QSpinBox* minWordLen;
    QSpinBox* maxWordLen;
    QSpinBox* maxDepth;
    QRadioButton* fullAnagramMode;
    QRadioButton* candidateMode;
    IndicatorButton* disableObligates;
    IndicatorButton* holdObligates;
    IndicatorButton* disableExceptions;
    IndicatorButton* holdExceptions;

    // Buttons
    QPushButton* start;
    QPushButton* stop;
    QPushButton* reset;
    QPushButton* find;
    QPushButton* exportResults;
    QPushButton* copy;
    QPushButton* options;
    QPushButton* quit;

    // Display fields
    QLabel* length;
    QLabel* candidateCount;
    QLabel* anagramCount;
    QLabel* longestCandidate;
    QLabel* deepestDepth;
    QLabel* combinations;
    QLabel* hitRate;
    QLabel* wordCount;
    QLabel* longestWord;
    QLabel* wordListName;
    QLabel* wordListWarning;
    QLabel* processed;
    QLabel* duration;
    QLabel* status;
    QProgressBar* progress;

    // The three limit indicators
    QLabel* durationLimit;
    QLabel* dynamicLimits;
    QLabel* amountLimit;

    // Categories, in the order of the option values, then "Alle"
    IndicatorButton* femaleNames;
    IndicatorButton* maleNames;
    IndicatorButton* anglicisms;
    IndicatorButton* acronyms;
    IndicatorButton* places;
    IndicatorButton* allCategories;

    ResultListView* resultList;

    // Labels that tooltips attach to besides the controls themselves
    QLabel* candidateCountLabel;
    QLabel* anagramCountLabel;
    QLabel* longestCandidateLabel;
    QLabel* deepestDepthLabel;
    QLabel* combinationsLabel;
    QLabel* hitRateLabel;
    QLabel* wordCountLabel;
    QLabel* longestWordLabel;
    QLabel* minWordLenLabel;
    QLabel* maxWordLenLabel;
    QLabel* maxDepthLabel;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* AddLabel(const QString& text, int x, int y, int width);
    QLabel* AddValue(const char* name, int x, int y, int width);
    QPushButton* AddButton(const char* name, const QString& text, int x, int width);
    QLabel* AddIndicator(const char* name, const QPixmap& picture);

    QFrame* m_inputPanel;
    QFrame* m_bottomPanel;
    QFrame* m_resultPanel;
    QLabel* m_processedLabel;
    QLabel* m_percentLabel;
    QLabel* m_durationLabel;
};

}  // namespace quirlbax::ui
