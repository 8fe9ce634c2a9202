/*
 * Checks the system-exclusive receive dialog: it starts with both counters at "0" and shows the
 * given counts as text. Cancel rejects the dialog, leaves completion unset and resets both
 * counters, while the "complete" button sets completion and resets the byte count.
 * clearReceiveComplete then unsets the completion flag.
 */
#include "tools/sys_ex_receive_form.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace kq7::tools {
namespace {

TEST(SysExReceiveForm, CountsBytesAndMessagesAndTellsCompleteFromCancel) {
    TSysExReceiveForm form;
    EXPECT_EQ(form.windowTitle(), "System Exclusive Message 受信...");
    EXPECT_EQ(form.byteCountText(), "0");
    EXPECT_EQ(form.messageCountText(), "0");
    form.showByteCount(15);
    form.showMessageCount(2);
    EXPECT_EQ(form.byteCountText(), "15");
    EXPECT_EQ(form.messageCountText(), "2");

    form.show();
    form.findChild<QPushButton*>("SysExReceive_Cancel")->click();
    EXPECT_FALSE(form.receiveComplete());
    EXPECT_EQ(form.byteCountText(), "0");
    EXPECT_EQ(form.messageCountText(), "0");
    EXPECT_EQ(form.result(), QDialog::Rejected);

    form.show();
    form.showByteCount(100000);
    // The count is set between showing and completing, so the reset to "0" is shown to come from
    // completion itself.
    form.findChild<QPushButton*>("complete")->click();
    EXPECT_TRUE(form.receiveComplete());
    EXPECT_EQ(form.byteCountText(), "0");
    form.clearReceiveComplete();
    EXPECT_FALSE(form.receiveComplete());
}

}  // namespace
}  // namespace kq7::tools
