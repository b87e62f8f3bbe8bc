#pragma once
// The general helper set, compiled into the program and the add-on library.
#include "common/funzioniData.h"
#include "common/funzioniGeometria.h"
#include "common/funzioniListe.h"
#include "common/funzioniTesto.h"
