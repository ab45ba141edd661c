/*
 * Checks serialErrorText: a failure's own text gets the system's detail in parentheses, an empty
 * detail adds nothing, and success and a timeout drop the detail even when one is given.
 */
#include "device/serial_link.h"

#include <gtest/gtest.h>

struct ErrorTextCase {
    LinkError code;
    const char* detail;
    const char* text;
};

TEST(SerialLinkErrorText, TheSystemsWordsFollowAFailureButNotSuccessOrATimeout) {
    const ErrorTextCase cases[] = {
        {LinkError::PermissionDenied, "Permission denied",
         "No permission to open the port (Permission denied)"},
        {LinkError::PortBusy, "", "Port is in use by another program"},
        {LinkError::Timeout, "Resource temporarily unavailable", "Timeout during operation"},
        {LinkError::Ok, "Success", "OK"},
    };
    for (const ErrorTextCase& entry : cases) {
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(serialErrorText(entry.code, entry.detail), entry.text);
    }
}
