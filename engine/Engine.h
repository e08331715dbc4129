#pragma once
// The everyday engine types of a component author in one include: components and objects with their
// lifecycle, type descriptions, routines and timed calls, weak handles, callback lists, the signal hub,
// the log, time and the math types. The services (physics, rendering, UI, tweens, scenes, input) keep
// headers of their own; what sits in a service's detail/ folder is internal to it.
#include "engine/core/CallbackList.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneComponent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/SignalHub.h"
#include "engine/math/Math.h"
