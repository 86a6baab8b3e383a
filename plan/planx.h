// The planner's own routines behind plan(); not part of its interface: each
// header below describes one thing, each including the one before it.
#ifndef PLAN_PLANX_H
#define PLAN_PLANX_H

#include "plan/argv.h"
#include "plan/refusal.h"
#include "plan/wheel.h"
#include "plan/answer.h"
#include "plan/read.h"
#include "plan/answers.h"
#include "plan/show.h"
#include "plan/shelf.h"

#endif
