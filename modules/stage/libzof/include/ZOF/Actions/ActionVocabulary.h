#pragma once

// The action types, categories and ids of the framework, and the channels
// of the action types that define their own. Controllers compare these
// strings for equality.
namespace ActionType {

constexpr const char* FILE_OPEN_ACTION = "FILE_OPEN_ACTION";
constexpr const char* CLOSE_TAB_ACTION = "CLOSE_TAB_ACTION";
constexpr const char* SPLIT_TAB_ACTION = "SPLIT_TAB_ACTION";
constexpr const char* INDEX_ACTION = "INDEX_ACTION";
constexpr const char* CHOISE_STRINGLIST_ACTION = "CHOISE_STRINGLIST_ACTION";
constexpr const char* WELCOME_ACTION = "WELCOME_ACTION";
constexpr const char* SAVE_ACTION = "SAVE_ACTION";
constexpr const char* SELECT_ALL = "SELECT_ALL";
constexpr const char* SELECT_NONE = "SELECT_NONE";
constexpr const char* SELECT_INVERT = "SELECT_INVERT";
constexpr const char* SELECT_PATTERN = "SELECT_PATTERN";
constexpr const char* SELECT_NUMBER = "SELECT_NUMBER";
constexpr const char* SELECT_TEXT = "SELECT_TEXT";

} // namespace ActionType

namespace ActionCategory {

constexpr const char* NAVIGATION = "NAVIGATION"; // record navigation of a view
constexpr const char* DISPLAY = "DISPLAY"; // shown by the display dock
constexpr const char* FILTER = "FILTER"; // shown by the filter dock
constexpr const char* ACTION = "ACTION"; // start page: "Actions"
constexpr const char* EXAMPLE = "EXAMPLE"; // start page: "Tutorials and Examples"

} // namespace ActionCategory

namespace ActionId {

constexpr const char* GRID_LAYOUT_SIZE = "GRID_LAYOUT_SIZE";
constexpr const char* GRID_LAYOUT_DENSITY = "GRID_LAYOUT_DENSITY";
constexpr const char* GRID_LAYOUT_AREA = "GRID_LAYOUT_AREA";
constexpr const char* GRID_LAYOUT_TYPE = "GRID_LAYOUT_TYPE";

} // namespace ActionId

// Channels of "SPLIT_TAB_ACTION": 1 carries the chosen split mode.
namespace SplitChannel {
constexpr int OfferedModes = 2; // Message<unsigned int>, from the action
}

// Channels of "INDEX_ACTION": 1 sets the value (Message<int>); the others
// are answered to Message<int&> and announced as Message<int>.
namespace IndexChannel {
constexpr int Current = 2;
constexpr int Minimum = 3;
constexpr int Maximum = 4;
constexpr int SingleStep = 5;
constexpr int PageStep = 6;
constexpr int Count = 7;
} // namespace IndexChannel

// Channels of "CHOISE_STRINGLIST_ACTION": 1 carries the chosen index.
namespace ChoiceChannel {
constexpr int Current = 2; // Message<int> / Message<int&>
constexpr int Choices = 3; // Message<QStringList> / Message<QStringList&>
} // namespace ChoiceChannel
