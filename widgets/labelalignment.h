#pragma once

// Every window of the program is laid out left to right, also in Arabic. A
// label mirrors its alignment for a text that runs right to left, though: a
// right-aligned Arabic form label would stand at the far end from its field,
// and a section title against the switch at the other end. From this call on,
// every label of the application keeps the side its form gives it (a
// right-to-left text still reads right to left within it). Call on the GUI
// thread once the application object exists; calling again changes nothing.
void keepLabelAlignment();
