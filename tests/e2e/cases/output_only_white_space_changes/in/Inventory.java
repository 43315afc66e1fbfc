package demo.store;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Optional;

/**
 * A tiny inventory with item lookup and restocking.
 */
public class Inventory {
	private final Map<String, Integer> stock = new HashMap<>();
	private final List<String> log = new ArrayList<>();

	@FunctionalInterface
	interface Rule {
		boolean allows(String item, int count);
	}

	public enum Level { LOW, NORMAL, HIGH }

	public Inventory add(String item, int count) {
		if (count <= 0) {
			throw new IllegalArgumentException("count must be positive: " + count);
		}
		stock.merge(item, count, Integer::sum);
		log.add("add " + item + " x" + count);
		return this;
	}

	public Optional<Integer> count(String item) {
		return Optional.ofNullable(stock.get(item));
	}

	public Level level(String item) {
		int n = stock.getOrDefault(item, 0);
		return n < 5 ? Level.LOW : (n > 100 ? Level.HIGH : Level.NORMAL);
	}

	public boolean take(String item, int count, Rule rule) {
		synchronized (stock) {
			Integer have = stock.get(item);
			if (have == null || have < count || !rule.allows(item, count)) {
				return false;
			}
			stock.put(item, have - count);
		}
		log.add(String.format("take %s x%d", item, count));
		return true;
	}

	public static void main(String[] args) {
		Inventory inv = new Inventory().add("apple", 10).add("pear", 3);
		boolean ok = inv.take("apple", 4, (item, n) -> n < 8);
		for (String line : inv.log) {
			System.out.println(line);
		}
		switch (inv.level("pear")) {
			case LOW:
				System.out.println("restock pears");
				break;
			default:
				break;
		}
		try {
			inv.add("plum", -1);
		} catch (IllegalArgumentException e) {
			System.err.println(e.getMessage());
		} finally {
			System.out.println(ok ? "done" : "failed");
		}
	}
}
