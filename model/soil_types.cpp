/*
 * Display names of the nine soil types, in code order: entry i names code i+1, matching
 * kSoilTemplateIdentifiers position by position.
 */
#include "soil_types.h"

const std::array<std::string, 9> kSoilTypeNames{
    "sand (FHWA Spec.)",
    "clay (FHWA Spec.)",
    "shale (Reese &Aurora)",
    "strong rock (FHWA - use either side friction or end bearing)",
    "decomposed rock/gravel (FHWA Spec.)",
    "weak rock (FHWA Spec.)",
    "strong rock (side friction+end bearing)",
    "gravelly sand (Rollins et al)",
    "gravel (Rollins et al)",
};
