/*
 * Bakes the art folder into one package file, then prints how many pictures were drawn and how
 * large the package and its scenes are.
 */
#include <iostream>

#include "bake/bake.h"
#include "host/desktop/files.h"

// Returns 2 for a wrong number of arguments and 1 for an exception, whose text goes to standard
// error.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: pellix-bake ART_FOLDER CACHE_FOLDER PACKAGE\n";
        return 2;
    }
    try {
        const pellix::bake::Baked baked = pellix::bake::bake(argv[1], argv[2]);
        pellix::replaceFile(argv[3], baked.package, pellix::Sync::no);
        std::cout << "Baked the art: " << baked.picturesDrawn << " pictures drawn, " << baked.package.size() / 1024
                  << " KiB in all";
        for (const auto& [scene, bytes] : baked.sceneBytes) {
            std::cout << ", " << scene << ' ' << bytes / 1024;
        }
        std::cout << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
