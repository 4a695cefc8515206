#include "ui/messages.h"

#include <QMessageBox>

namespace ui {

namespace {

MessageHandler& handler() {
    static MessageHandler installed;
    return installed;
}

void showBox(QWidget* parent, const Message& message) {
    QMessageBox box(parent);
    box.setWindowTitle(message.title);
    box.setText(message.text);
    box.setStandardButtons(QMessageBox::Ok);
    switch (message.icon) {
    case Message::Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Message::Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Message::Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    box.exec();
}

} // namespace

void showMessage(QWidget* parent, const Message& message) {
    if (handler())
        handler()(parent, message);
    else
        showBox(parent, message);
}

MessageHandler setMessageHandler(MessageHandler replacement) {
    return std::exchange(handler(), std::move(replacement));
}

} // namespace ui
