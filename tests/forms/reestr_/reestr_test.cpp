#include "forms/reestr_/reestr_.h"
