#pragma once

#include <functional>

class QWidget;

// Asks for the password that guards the deletion of dictionaries until it is
// typed right or the question is cancelled. The expected password is the
// setting `deletionPassword` (start-up writes its default); without a stored
// password nothing is accepted. The testing switch typed at the same prompt
// turns the testing tools on or off through `setUpTesting` and answers false.
class DeletionPassword
{
public:
    static bool ask(QWidget *parent, const std::function<void(bool on)> &setUpTesting);
};
