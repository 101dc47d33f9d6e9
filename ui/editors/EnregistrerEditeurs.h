// Registers the characteristics editors with the document window
// (FenetresAnnexes): the beam editor of plane and space frames, the bar
// editor of plane and space trusses, the plane and plate characteristics
// window and the material window of solids of revolution. Called once at
// start-up.
#pragma once

void EnregistrerEditeurs();
