#pragma once

// Gives the whole application the dark look: reads the style sheet
// ":/qss/psblack.css", makes the colour of its first rule the application
// palette and sets the sheet on the application object. Without the resource
// nothing changes. GUI thread, after the application object exists.
void applyAppStyleSheet();
