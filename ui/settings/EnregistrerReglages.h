// The settings windows of the program: the preferences window and the
// colour-scale window, registered with the document window at start-up.
#pragma once

void EnregistrerReglages();
