namespace Keldo {
// Anchors the game library until its first sources land.
int keldoGameLibraryAnchor = 0;
} // namespace Keldo
