// Makes the plane and space view windows reachable from the document window
// (FenetresAnnexes::Vue2D and Vue3D). Called once at start-up.
#pragma once

void EnregistrerVues();
