// Keeps the game library non-empty while its folders are filled.
namespace gg {
int GameLibraryAnchor() {
    return 0;
}
}  // namespace gg
