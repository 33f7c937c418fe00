/*
 * Records one letter per wake to show when SendsAfterward runs what it is given: at once while no
 * object is alive, else in order when the outermost ends.
 */
#include "server/net/socket.h"

#include <string>

#include <gtest/gtest.h>

namespace dravelin::server {
namespace {

TEST(SendsAfterward, WakesInOrderOnceTheOutermostEndsAndAtOnceWithoutOne) {
    std::string woken;
    SendsAfterward::Wake([&] { woken += 'a'; });
    EXPECT_EQ(woken, "a") << "with none alive, at once";
    {
        const SendsAfterward outer;
        SendsAfterward::Wake([&] { woken += 'b'; });
        {
            const SendsAfterward inner;
            SendsAfterward::Wake([&] { woken += 'c'; });
        }
        EXPECT_EQ(woken, "a") << "an inner one leaves them to the outer";
        // Added after the inner one has ended, to show that the outer still collects.
        SendsAfterward::Wake([&] { woken += 'd'; });
    }
    EXPECT_EQ(woken, "abcd");
    SendsAfterward::Wake([&] { woken += 'e'; });
    EXPECT_EQ(woken, "abcde") << "the list is done with";
}

}  // namespace
}  // namespace dravelin::server
