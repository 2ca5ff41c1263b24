#pragma once

class ComponentRegistry;

// Makes the components of this folder known to the scene loader.
void registerEngineComponents(ComponentRegistry& registry);
