#pragma once

// The engine's core in one include: what nearly every file of the game needs. It is the precompiled header.
#include "Engine/Assets/Asset.h"
#include "Engine/Core/Engine.h"
#include "Engine/Injection/EntryPoints.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Reactive/Property.h"
#include "Engine/Reactive/Timers.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tween/Tween.h"

#include <algorithm>
