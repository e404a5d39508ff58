/*
 * Forward-declares core types so that headers can name them without their full definitions.
 */
#pragma once

namespace Engine {
class Object;
class Component;
class Transform;
class GameObject;
class Scene;
class Connection;
class Reflector;
template <class T>
class Ref;
template <class... Args>
class Event;
template <class... Args>
class EditorEvent;
class Task;
}  // namespace Engine
