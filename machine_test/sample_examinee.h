// The simulated examinee of the machine test.
#pragma once

namespace machine_test {

inline constexpr const char* SampleCandidateNumber = "358246135824";
inline constexpr const char* SampleExamineeName = "考生甲";
inline constexpr const char* SampleIdNumber = "990101200001010000";

// Every examinee folder ends in this fixed eight-digit number.
inline constexpr const char* ExamineeFolderNumber = "35820001";

}  // namespace machine_test
