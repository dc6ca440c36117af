#pragma once
// The safe write lives with the table engine, which writes its tables through it too.
#include "platform/EscrituraSegura.h"
