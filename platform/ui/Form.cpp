/*
 * Runs a dialog modally and turns whatever closes it into a modal result: ShowModal resets the
 * result, hands the window to the back end and reads the result afterwards, while setModalResult,
 * button clicks and Close feed it in between.
 */
#include "platform/ui/Form.h"

#include "platform/ui/DialogBackend.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace talvo::ui {

Form::Form(QWidget* parent) : QDialog(parent) {}

int Form::ShowModal()
{
    modalResult_ = mrNone;
    inModalRun_ = true;
    // Clears the flag even when runModal throws, so a later Close() is not taken for a modal one.
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{inModalRun_};
    runModal(*this);
    if (modalResult_ == mrNone)
        modalResult_ = mrCancel;
    return modalResult_;
}

void Form::setModalResult(int result)
{
    modalResult_ = result;
    if (result == mrNone || !inModalRun_ || !isVisible())
        return;
    if (!close())
        modalResult_ = mrNone;
}

void Form::setButtonModalResult(QAbstractButton& button, int result)
{
    connect(&button, &QAbstractButton::clicked, this, [this, result] { setModalResult(result); });
}

void Form::Close()
{
    if (inModalRun_)
        setModalResult(mrCancel);
    else
        close();
}

bool Form::event(QEvent* e)
{
    // Filters of a window installed after the key dispatcher would see keys before it.
    if (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate)
        keepKeyDispatcherFirst();
    return QDialog::event(e);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
}

} // namespace talvo::ui
