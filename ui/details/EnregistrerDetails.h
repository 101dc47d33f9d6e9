// Registers the element detail windows with the document window
// (FenetresAnnexes::Detail2D and Detail3D); called once at start-up.
#pragma once

void EnregistrerDetails();
