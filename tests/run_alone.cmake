# Tests that run with no other beside them (see CMakeLists.txt).
set_tests_properties(ServerLimits.FramesThatWaitUnreadCountInTheBudgetOfLargeAnswers
                     PROPERTIES RUN_SERIAL TRUE)
