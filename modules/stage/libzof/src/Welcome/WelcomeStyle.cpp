/*
 * Defines the start page's fixed style sheets and rich texts as constant C strings, declared in
 * the matching header so that widget code can apply them by name. The panel sheet targets only the
 * widget named kiv_welcome and draws its background from a border image cut into 18-pixel edges.
 * The page button sheet gives plain, hover, pressed and checked buttons their own vertical
 * gradients; pressed and checked share the same light gradient and black text. The two texts carry
 * HTML italics and links, so whatever shows them has to render rich text.
 */
#include "Welcome/WelcomeStyle.h"

const char* const style_Welcome_panel =
    "QWidget#kiv_welcome {"
    "  border-width: 18px;"
    "  border-image: url(~[zof|welcome_page_background.png]) 18 18 18 18 stretch stretch;"
    "  padding: 0px -9px 0px -9px;"
    "}";

// The gradient stops of this sheet are separated by spaces.
const char* const style_Welcome_pageButton =
    "QPushButton {"
    "  border: none;"
    "  border-top: 1px solid #303030;"
    "  border-bottom: 1px solid #303030;"
    "  border-radius: 0px;"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 #808080    stop: 0.4 #7a7a7a    stop: 0.5 #4e4e4e    stop: 1.0 #808080  );"
    "  color: white;"
    "}"
    "QPushButton:hover {"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 #8a8a8a    stop: 0.4 #848484    stop: 0.5 #585858    stop: 1.0 #8a8a8a  );"
    "  color: white;"
    "}"
    "QPushButton:pressed {"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 #fafafa    stop: 0.4 #f4f4f4    stop: 0.5 #e7e7e7    stop: 1.0 #fafafa  );"
    "  color: black;"
    "}"
    "QPushButton:checked {"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 #fafafa    stop: 0.4 #f4f4f4    stop: 0.5 #e7e7e7    stop: 1.0 #fafafa  );"
    "  color: black;"
    "}";

// Gives every QLabel under the widget it is set on dark gray 10-pixel text.
const char* const style_Welcome_footer = "QLabel {  color: darkgray;  font-size: 10px;}";

const char* const text_Welcome_aboutProgram =
    "TALVO is a workbench for chemists. Open files of chemical structures, "
    "such as SD files, and look at them as grids of structure drawings; open "
    "files of subgraph definitions beside them and see which subgraphs occur "
    "in which structures; compute properties such as the MDL structural keys "
    "from the command line (<i>talvo calc</i>). "
    "Every file you open is remembered under <i>Recently Used Files</i>.";

const char* const text_Welcome_aboutLibraries =
    "TALVO is built on free libraries: "
    "<a href=\"https://www.qt.io\">Qt</a> for the user interface, "
    "<a href=\"https://www.rdkit.org\">RDKit</a> for reading and drawing structures, "
    "<a href=\"https://xerces.apache.org/xerces-c/\">Xerces-C</a> for reading XML files, "
    "and <a href=\"https://www.boost.org\">Boost</a>.";
