#pragma once
// Every widget of our windows carries its component name: translation and tests find it by
// that name.

// The widget, named.
template <class T>
T* Nombrado(T* widget, const char* nombre) {
  widget->setObjectName(nombre);
  return widget;
}
