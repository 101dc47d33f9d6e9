// Registers the characteristics editors with the document window
// (FenetresAnnexes): the beam editor for plane and space frames. Called once
// at start-up.
#pragma once

void EnregistrerEditeurs();
