/*
 * Defines the two frame sheets; each draws a top border over a vertical gradient, with the summary
 * frame's stops one shade darker than the filter frame's.
 */
#include "widgets/KIVStyle.h"

// The selector matches by object name, so only frames named filter_frame take this sheet.
const char* const style_filter_frame =
    "QFrame#filter_frame {  border: none;  border-top: 1px solid $[CONTENT_BORDER];  background: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,     stop: 0.0 $[CONTENT_BACKGROUND_DARK],    "
    "stop: "
    "1.0 $[CONTENT_BACKGROUND_DARKER]  );}";

const char* const style_summary_frame =
    "QFrame#summary_frame {  border: none;  border-top: 1px solid $[CONTENT_BORDER];  background: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,     stop: 0.0 $[CONTENT_BACKGROUND_DARKER],    "
    "stop: 1.0 $[CONTENT_BACKGROUND_EVEN_DARKER]  );}";
