#pragma once
// The six level signals: a level's load, start, end and the player's requests to go on or replay.
// They carry no fields; firing one while nobody listens is reported in the log.

namespace Zelbo {

/// A level scene has been set up and waits for its start.
struct LevelLoadSignal {};
/// Play of the level begins.
struct LevelStartSignal {};
/// The level is won.
struct LevelCompleteSignal {};
/// The level is lost.
struct LevelFailSignal {};
/// The player asks for the next level.
struct LevelLoadNextSignal {};
/// The player asks to replay the current level.
struct LevelLoadSameSignal {};

}  // namespace Zelbo
