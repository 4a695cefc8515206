#include "ui/messages.h"

#include "ui/screenfit.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

MessageHandler& installedMessageHandler() {
    static MessageHandler installed;
    return installed;
}

QuestionHandler& installedQuestionHandler() {
    static QuestionHandler installed;
    return installed;
}

} // namespace

std::unique_ptr<QMessageBox> messageBox(QWidget* parent, const Message& message) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(message.title);
    box->setTextFormat(Qt::PlainText); // "<Rechnen>" in a text is no tag
    box->setText(message.text);
    // A box wider than half the screen has its text wrapped anew at that width, which would break
    // the lines the message breaks itself: its text is as wide as its longest line, where the
    // screen has room for it.
    if (auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        int longest = 0;
        for (const QString& line : message.text.split(QLatin1Char('\n')))
            longest = std::max(longest, text->fontMetrics().horizontalAdvance(line));
        text->setMinimumWidth(std::min(longest, screenRoom(box.get()).width() * 3 / 4));
    }
    box->setStandardButtons(QMessageBox::Ok);
    switch (message.icon) {
    case Message::Icon::Information:
        box->setIcon(QMessageBox::Information);
        break;
    case Message::Icon::Exclamation:
        box->setIcon(QMessageBox::Warning);
        break;
    case Message::Icon::None:
        box->setIcon(QMessageBox::NoIcon);
        break;
    }
    return box;
}

void showMessage(QWidget* parent, const Message& message) {
    if (installedMessageHandler())
        installedMessageHandler()(parent, message);
    else
        messageBox(parent, message)->exec();
}

MessageHandler setMessageHandler(MessageHandler replacement) {
    return std::exchange(installedMessageHandler(), std::move(replacement));
}

Answer askToSave(QWidget* parent, const Message& question, Language language) {
    if (installedQuestionHandler()) return installedQuestionHandler()(parent, question);
    const std::unique_ptr<QMessageBox> box = messageBox(parent, question);
    const bool de = language == Language::German;
    QPushButton* save =
        box->addButton(de ? QStringLiteral("&Speichern") : QStringLiteral("&Save"), QMessageBox::AcceptRole);
    QPushButton* discard = box->addButton(de ? QStringLiteral("&Verwerfen") : QStringLiteral("&Discard"),
                                          QMessageBox::DestructiveRole);
    QPushButton* cancel = box->addButton(de ? QStringLiteral("&Abbrechen") : QStringLiteral("&Cancel"),
                                         QMessageBox::RejectRole);
    box->removeButton(box->button(QMessageBox::Ok));
    box->setDefaultButton(save);
    box->setEscapeButton(cancel);
    box->exec();
    if (box->clickedButton() == save) return Answer::Save;
    if (box->clickedButton() == discard) return Answer::Discard;
    return Answer::Cancel;
}

QuestionHandler setQuestionHandler(QuestionHandler replacement) {
    return std::exchange(installedQuestionHandler(), std::move(replacement));
}

} // namespace ui
