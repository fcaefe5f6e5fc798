/*
 * Enters each enabled renderable in the list that `Graphics::Collect` walks.
 */
#include "Engine/Graphics/Renderable.h"

#include "Engine/Graphics/Graphics.h"

namespace cafe
{

void Renderable::OnEnable()
{
    Graphics::Get().Renderables.Add(WhileEnabled(), *this);
}

} // namespace cafe
