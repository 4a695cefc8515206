#include "ui/messages.h"

#include "ui/screenfit.h"

#include <QLabel>
#include <QLayout>
#include <QMessageBox>

namespace ui {

namespace {

MessageHandler& handler() {
    static MessageHandler installed;
    return installed;
}

// Qt wraps the text of a box wider than half the screen anew at that width, which breaks the
// lines a message breaks itself. This box keeps them where the screen has room.
class LinesBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // sizes the box, wrapping a wide text
        auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!text || !text->wordWrap()) return;
        text->setWordWrap(false);
        layout()->activate();
        const QSize need = layout()->totalMinimumSize();
        if (need.width() <= screenRoom(this).width())
            setFixedSize(need);
        else
            text->setWordWrap(true); // wider than the screen: wrapped it must be
    }
};

} // namespace

std::unique_ptr<QMessageBox> messageBox(QWidget* parent, const Message& message) {
    auto box = std::make_unique<LinesBox>(parent);
    box->setWindowTitle(message.title);
    box->setTextFormat(Qt::PlainText); // "<Rechnen>" in a text is no tag
    box->setText(message.text);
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
    if (handler())
        handler()(parent, message);
    else
        messageBox(parent, message)->exec();
}

MessageHandler setMessageHandler(MessageHandler replacement) {
    return std::exchange(handler(), std::move(replacement));
}

} // namespace ui
