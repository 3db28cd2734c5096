#pragma once

// Channel numbers shared by every hub. Channels above 1 belong to the
// protocol of one action type (see ActionVocabulary.h).
namespace Channel {

constexpr int TRIGGER = 1; // trigger, or the one value of the operation
constexpr int ENABLED = 0; // Message<bool>, queried with Message<bool&>
constexpr int VISIBLE = -1; // Message<bool>, queried with Message<bool&>
constexpr int DESTROYED = -2; // Message<Action*>: the action is being destroyed
constexpr int LABEL = -3; // Message<QString>, queried with Message<QString&>
constexpr int ICON = -4; // icon key, Message<QString>
constexpr int TOOLTIP = -5; // Message<QString>

} // namespace Channel
