#pragma once
// The program's own message box: a frameless white window with an icon, the
// text in grey and German buttons. Every message of the program goes
// through ShowMessage.

#include <QDialog>
#include <QList>
#include <QString>

#include "ui/MessageSink.h"

class QLabel;
class QPushButton;

namespace quirlbax::ui {

class MessageDialog final : public QDialog {
    Q_OBJECT
public:
    MessageDialog(QWidget* owner, const QString& text, MessageKind kind);

    // kAnswerYes or kAnswerNo for a question (anything but "&Ja" counts as
    // no), kAnswerOk otherwise.
    int Answer() const;

    // The size of the text area before it grows with the text.
    static constexpr int kTextLeft = 70;
    static constexpr int kTextTop = 20;
    static constexpr int kTextWidth = 300;
    static constexpr int kTextTemplateHeight = 40;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LayOut(const QString& text);

    MessageKind m_kind;
    QLabel* m_text = nullptr;
    QPushButton* m_yes = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_no = nullptr;
};

// Shows text modally over owner and returns kAnswerOk, kAnswerYes or kAnswerNo.
int ShowMessage(QWidget* owner, const QString& text, MessageKind kind);

// Test seam: while a recorder exists, ShowMessage opens no window. It
// records each message and answers from the queue; with the queue empty it
// answers kAnswerOk, or kAnswerNo to a question.
class MessageRecorder {
public:
    struct Message {
        QString text;
        MessageKind kind;
    };

    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void QueueAnswer(int answer) { m_answers.append(answer); }
    const QList<Message>& Messages() const { return m_messages; }
    QStringList Texts() const;
    void Clear() { m_messages.clear(); }

private:
    friend int ShowMessage(QWidget*, const QString&, MessageKind);
    int Record(const QString& text, MessageKind kind);

    QList<int> m_answers;
    QList<Message> m_messages;
};

}  // namespace quirlbax::ui
