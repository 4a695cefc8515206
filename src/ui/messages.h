#pragma once

#include "core/message.h"

#include <QWidget>

#include <functional>
#include <memory>

class QMessageBox;

// The one seam through which every message box of the program goes. The program shows modal
// boxes; tests install a handler that records the messages instead of blocking.
namespace ui {

using MessageHandler = std::function<void(QWidget* parent, const Message& message)>;

void showMessage(QWidget* parent, const Message& message);

// Installs a handler (an empty one restores the real boxes) and returns the one it replaces.
MessageHandler setMessageHandler(MessageHandler handler);

// The box that shows a message: its lines as the message writes them, not wrapped anew where the
// screen has room for them.
std::unique_ptr<QMessageBox> messageBox(QWidget* parent, const Message& message);

} // namespace ui
