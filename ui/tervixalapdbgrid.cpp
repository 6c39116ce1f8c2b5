/*
 * Passes the parent widget on to the base grid, adding nothing else.
 */
#include "ui/tervixalapdbgrid.h"

TTervixAlapDBGrid::TTervixAlapDBGrid(QWidget* parent) : TOrgTervixAlapDBGrid(parent) {}
