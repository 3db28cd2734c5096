#pragma once

// Channel numbers shared by every hub. Channels above 1 belong to the
// protocol of one action type (see ActionVocabulary.h).
namespace Channel {

constexpr int Trigger = 1; // trigger, or the one value of the operation
constexpr int Enabled = 0; // Message<bool>, queried with Message<bool&>
constexpr int Visible = -1; // Message<bool>, queried with Message<bool&>
constexpr int Destroyed = -2; // Message<Action*>: the action is being destroyed
constexpr int Label = -3; // Message<QString>, queried with Message<QString&>
constexpr int Icon = -4; // icon key, Message<QString>
constexpr int Tooltip = -5; // Message<QString>

} // namespace Channel
