#pragma once

#include "engine/Engine.h"
#include "engine/services/Analytics.h"
#include "engine/services/Preferences.h"

// The engine's everyday names, for the screens.

namespace Analytics = Engine::Analytics;
namespace Assets = Engine::Assets;
namespace Colors = Engine::Colors;
namespace Input = Engine::Input;
namespace Log = Engine::Log;
namespace Preferences = Engine::Preferences;
namespace Scenes = Engine::Scenes;
namespace Time = Engine::Time;
namespace Tween = Engine::Tween;
namespace Utf8 = Engine::Utf8;
namespace World = Engine::World;

using Engine::Behaviour, Engine::Object, Engine::Ref;
using Engine::ClickHandler, Engine::DragHandler, Engine::PointerEvent;
using Engine::Color, Engine::Lerp, Engine::Rect, Engine::Vec2;
using Engine::EndOfFrame, Engine::NextFrame, Engine::Seconds, Engine::Sequence, Engine::SequenceId;
using Engine::Instantiate, Engine::Prefab, Engine::Random, Engine::Signal;

using Engine::Animator, Engine::AudioClip, Engine::AudioSource, Engine::Particles;
using Engine::Button, Engine::Control, Engine::Dropdown, Engine::InputField, Engine::Slider;
using Engine::Graphic, Engine::Image, Engine::Sprite, Engine::Text;
using Engine::GridLayout, Engine::HorizontalLayout, Engine::ScrollView, Engine::VerticalLayout;
using Engine::Notify, Engine::Toggle, Engine::ToggleGroup;
