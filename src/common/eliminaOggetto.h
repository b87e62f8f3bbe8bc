#pragma once
// Deleting a model object the program makes with new.
#include <memory>
#include <new>

// Deletes an object of a class with virtual operations but no virtual
// destructor (the other side of a library boundary calls them in their
// slots), of which nothing derives: the object is destroyed as exactly that
// class, then its memory released.
template <class Oggetto>
void eliminaOggetto(Oggetto* oggetto) {
  if (!oggetto) return;
  std::destroy_at(oggetto);
  ::operator delete(static_cast<void*>(oggetto));
}
