#pragma once
// A dialog that no test arranged to answer would block the run in its modal
// loop. While each test runs, a timer on its thread looks for such dialogs,
// answers them and fails the test with their caption and text.
#include <gtest/gtest.h>

#include <vector>

#include "DialogAnswerer.h"

class UnexpectedDialogGuard : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;

private:
    UINT_PTR timer_ = 0;
};

// One look at this thread's windows: each visible dialog, while no
// DialogAnswerer is there to take it, is answered (Cancel, or No, or its
// only button) and fails the running test. The shell's progress window is
// not a question and is left alone. Gives back what it answered.
std::vector<DialogAnswerer::Dialog> FailUnexpectedDialogs();
