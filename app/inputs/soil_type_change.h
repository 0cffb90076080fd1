#pragma once

class TGridTable;

// Gives layer `row` of the soil-layer table the soil type `newType`. When the type changes the layer
// gets a fresh copy of the new type's parameter template, into which every quantity that the old and
// the new type both hold is carried, top row into top row and bottom into bottom (unit weight, blow
// counts, Beta, cohesion, socket diameter, modulus, ...). Choosing the type the layer has changes nothing.
void ChangeSoilType(TGridTable& layers, int row, int newType);
