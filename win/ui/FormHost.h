#pragma once
// What a form asks of the program that holds it. The application object
// implements it; the form layer knows nothing more of the application.
#include <windows.h>

#include <exception>

class TForm;

class FormHost {
public:
    // The form is made; the first one made is the main form.
    virtual void AddForm(TForm& form) = 0;
    // The form object goes (its window may be gone already).
    virtual void RemoveForm(TForm& form) = 0;
    // The form's window is gone.
    virtual void FormDestroyed(TForm& form) = 0;
    // An exception that reached the form's window procedure.
    virtual void ShowException(const std::exception& e) = 0;
    // One message as every loop of the program takes it, a modal form's too.
    virtual void ProcessMessage(MSG& msg) = 0;

protected:
    ~FormHost() = default;
};
