#pragma once

// The whole interface in one include, for screens and views.
#include "Engine/Localisation/Localisation.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Controls.h"
#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/TextInput.h"
#include "Engine/Ui/UiTweens.h"
