#pragma once

/// The layout of the crowd's sprite sheets, shared with the tool that draws them.
namespace dravelin::sheets {

/// A column for each fan and a row for each moment of a loop. Shirts are white, to be tinted.
inline constexpr int kFans = 16, kFanFrames = 20;
/// The first columns hold those who stand calmly.
inline constexpr int kCalmFans = 3;
/// In pixels.
inline constexpr int kFanWidth = 64, kFanHeight = 96;

/// One wave of a white flag, row by row.
inline constexpr int kFlagColumns = 5, kFlagRows = 10;
inline constexpr int kFlagSide = 128;

}  // namespace dravelin::sheets
