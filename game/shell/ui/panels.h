#pragma once

#include "game/shell/ui/group_fader.h"

// The panels of the game scene: one for each game state, and the backdrops behind a result.
class PanelBase : public GroupFader {};

class CompletePanel : public PanelBase {};
class FailPanel : public PanelBase {};
class GameplayPanel : public PanelBase {};
class ReadyPanel : public PanelBase {};
class TransitionPanel : public PanelBase {};
class VipPanel : public PanelBase {};
