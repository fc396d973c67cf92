// The resource tree is compiled into this library by qt_add_resources; this
// file only gives the library an object of its own.
namespace vellumix { int resourcesLibraryAnchor = 0; }
