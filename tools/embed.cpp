// Builds the assets into the program: writes a C++ file holding every file given, by its path
// below the assets folder. XML files are parsed first, and a broken one stops the build
// with its name and line.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: embed OUT.cpp ASSETS_DIR FILE...\n";
    return 2;
  }
  const std::string root = argv[2];
  // Output is gathered in memory and OUT is opened only at the end, so a failed input leaves an
  // earlier OUT as it was.
  std::ostringstream out;
  out << "// Made by the build from assets/.\n#include \"assets/assets.h\"\n\nnamespace assets {\nnamespace "
         "{\n";
  std::vector<std::pair<std::string, std::size_t>> names;
  for (int i = 3; i < argc; ++i) {
    std::string path = argv[i];
    std::ifstream in(path, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), {});
    if (!in.good() && !in.eof()) {
      std::cerr << path << ": cannot read\n";
      return 1;
    }
    // With root assets, assets/ui/a.xml becomes ui/a.xml; a path outside root is kept whole.
    std::string rel = path.rfind(root + "/", 0) == 0 ? path.substr(root.size() + 1) : path;
    if (rel.size() > 4 && rel.substr(rel.size() - 4) == ".xml") {
      pugi::xml_document doc;
      auto r = doc.load_buffer(data.data(), data.size());
      if (!r) {
        int line = 1;
        for (std::ptrdiff_t k = 0; k < r.offset && k < (std::ptrdiff_t)data.size(); ++k)
          line += data[k] == '\n';
        std::cerr << path << ":" << line << ": error: " << r.description() << "\n";
        return 1;
      }
    }
    out << "const unsigned char f" << names.size() << "[] = {";
    for (std::size_t k = 0; k < data.size(); ++k) {
      if (k % 24 == 0) out << "\n";
      // Without the unsigned cast a byte such as 0xE9 could print as -23, which does not fit an
      // unsigned char initialiser.
      out << static_cast<int>(static_cast<unsigned char>(data[k])) << ",";
    }
    // The extra 0 keeps the array of an empty file from having no elements, which C++ forbids; the
    // size recorded below leaves it out.
    out << "0};\n";
    names.emplace_back(rel, data.size());
  }
  out << "const File files[] = {\n";
  for (std::size_t k = 0; k < names.size(); ++k)
    out << "  {\"" << names[k].first << "\", {reinterpret_cast<const char*>(f" << k << "), "
        << names[k].second << "}},\n";
  out << "};\n}  // namespace\n\nstd::span<const File> all() { return files; }\n}  // namespace assets\n";
  std::ofstream o(argv[1], std::ios::binary);
  o << out.str();
  return o.good() ? 0 : 1;
}
