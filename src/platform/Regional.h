#pragma once
// The user's regional settings as the system gives them, for what a peer program reads in
// the user's own form.

// The decimal separator of the system's locale (the one LC_ALL, LC_NUMERIC or LANG name, as
// every program of the session sees it); '.' when none is set, the locale is not installed,
// or its separator is more than one byte.
char SeparadorDecimalSistema();
