/*
 * Defines the one shared instance of the control texts, which starts with the Spanish defaults.
 */
#include "platform/ui/TextosControles.h"

TextosControlesDatos TextosControles;
