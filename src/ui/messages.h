#pragma once

#include "core/language.h"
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

// A question before unsaved changes would be lost: save them, discard them, or do nothing.
enum class Answer { Save, Discard, Cancel };
using QuestionHandler = std::function<Answer(QWidget* parent, const Message& question)>;
// Asks the question with Save, Discard and Cancel buttons in the language; Escape cancels.
Answer askToSave(QWidget* parent, const Message& question, Language language);
QuestionHandler setQuestionHandler(QuestionHandler handler);

// The box that shows a message: its lines as the message writes them, not wrapped anew where the
// screen has room for them.
std::unique_ptr<QMessageBox> messageBox(QWidget* parent, const Message& message);

} // namespace ui
